"""Sound made by synthesis and from written notes."""
