"""How the marzipan animals and the toys are made: their shapes, their shading and their faces."""
