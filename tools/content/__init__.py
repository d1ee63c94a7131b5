"""The content build: what every step shares, and the steps themselves in `steps`."""
