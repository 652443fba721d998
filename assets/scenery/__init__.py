"""Every picture that is not in the catalogue: the room, the controls, the effects and the screens."""
