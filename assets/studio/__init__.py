"""What every family of pictures and sounds shares: product types, paint and the catalogue's form."""
