"""One module for each kind of content. `build_content.STEPS` lists them."""
