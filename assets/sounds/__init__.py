"""The music and the effects."""
