"""What every picture is made of. A drawing is a string of SVG elements, and drawings join by `+`."""
