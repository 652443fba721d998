"""The toys' drawings."""
