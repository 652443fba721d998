"""The marzipan animals' drawings."""
