"""content/data is copied, with the server's address filled into its JSON files."""

import json

from ..core import blame


def build(build):
    for source in build.sources("data"):
        data = source.read_bytes()
        if source.suffix == ".json":
            with blame(source):
                data = data.decode().replace("@SERVER@", json.dumps(build.settings["server"])[1:-1])
                json.loads(data)
        build.write(source.relative_to(build.source), data)
