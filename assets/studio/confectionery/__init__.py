"""How the small things that stand on a cake get their volume and gloss."""
