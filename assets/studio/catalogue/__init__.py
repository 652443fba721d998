"""The item catalogue's records, and the items that are placed by dragging."""
