"""The catalogue: everything that goes on the cake, a family to a module."""
