"""Ready-made drawings that several families use."""
