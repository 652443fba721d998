"""How the products of the families become the files of the resource folder."""
