"""What every step needs: errors that name a file, cached parallel jobs, and tracked outputs.

A step is a function of a `Build`:

    def build(build):
        sources = build.sources("sounds", "*.py")
        for source, data in zip(sources, build.run([Job(s, encode, s) for s in sources])):
            build.write(f"assets/{source.stem}.ogg", data)
"""

import fcntl
import functools
import hashlib
import importlib.util
import json
import os
import pickle
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from contextlib import contextmanager
from pathlib import Path

SCALES = (1, 2)
PACKAGE = Path(__file__).resolve().parent


class ContentError(Exception):
    """A fault in a source file, which its author has to mend."""

    def __init__(self, path, message):
        super().__init__(path, message)
        self.path = path
        self.message = message

    def __str__(self):
        return f"{self.path}: {self.message}"


@contextmanager
def blame(path):
    """Reports whatever goes wrong in the block as a fault of that file."""
    try:
        yield
    except ContentError:
        raise
    except Exception as error:
        raise ContentError(path, f"{type(error).__name__}: {error}") from error


def run_tool(*command, stdin=None):
    """Runs a program on one thread, so that its result never varies, and returns its output."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True,
                            env={**os.environ, "OMP_NUM_THREADS": "1", "RAYON_NUM_THREADS": "1"})
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def load_script(path, root=None):
    """Runs a Python source and returns it as a module.

    The script may import the modules beside it and, when `root` is given, those of every folder from
    there down to its own. They are forgotten afterwards: two folders may each have a `_parts.py`.
    """
    path = Path(path).resolve()
    top = Path(root).resolve() if root else path.parent
    folders = [str(folder) for folder in path.parents if folder.is_relative_to(top)]
    known = set(sys.modules)
    sys.path[:0] = folders
    try:
        with blame(path):
            finder = importlib.util.spec_from_file_location(f"script_{path.stem}", path)
            module = sys.modules[finder.name] = importlib.util.module_from_spec(finder)
            exec(compile(path.read_bytes(), path, "exec"), module.__dict__)
            return module
    finally:
        del sys.path[:len(folders)]
        for name in set(sys.modules) - known:
            if Path(getattr(sys.modules[name], "__file__", None) or "/").is_relative_to(top):
                del sys.modules[name]


class Job:
    """A call of a module-level function whose result is cached. `source` is the file to blame.

    The result is made again when the function's code, an argument or a file of `reads` changes.
    Arguments are plain values; a `Path` among them counts by its name and content.
    """

    def __init__(self, source, function, *arguments, reads=()):
        self.source = source
        self.function = function
        self.arguments = arguments
        self.reads = list(reads)

    def key(self):
        digest = hashlib.sha256(_code_digest(self.function.__module__))
        with blame(self.source):
            _feed(digest, [self.function.__qualname__, self.arguments, self.reads])
        return digest.hexdigest()

    def __call__(self):
        with blame(self.source):
            return self.function(*self.arguments)


def _feed(digest, value):
    if isinstance(value, Path):
        _feed(digest, [value.name, value.read_bytes()])
    elif isinstance(value, dict):
        _feed(digest, list(value.items()))
    elif isinstance(value, (list, tuple)):
        digest.update(b"[%d" % len(value))
        for item in value:
            _feed(digest, item)
    elif isinstance(value, bytes):
        digest.update(b"b%d:" % len(value) + value)
    elif isinstance(value, (str, int, float, type(None))):
        _feed(digest, repr(value).encode())
    else:
        raise TypeError(f"a job cannot take a {type(value).__name__}")


@functools.cache
def _code_digest(module_name):
    """Covers the module and every module of this package that it uses, directly or not."""
    files, waiting = set(), [sys.modules[module_name]]
    while waiting:
        module = waiting.pop()
        files.add(module.__file__)
        for value in vars(module).values():
            used = value if isinstance(value, type(sys)) else sys.modules.get(getattr(value, "__module__", None))
            file = getattr(used, "__file__", None)
            if file and file not in files and Path(file).resolve().is_relative_to(PACKAGE):
                waiting.append(used)
    return hashlib.sha256(b"".join(sorted(Path(file).read_bytes() for file in files))).digest()


def _write_whole(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, prefix=".", delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


class Build:
    """One run of the content build, used in a `with` block.

    Its records lie beside the output, in `OUT.cache`. So do the results of jobs, unless
    QUILLMONT_CONTENT_CACHE names a folder that several checkouts share.
    """

    def __init__(self, source, out, settings=None, processes=None):
        self.source = Path(source).resolve()
        self.out = Path(out).resolve()
        self.settings = settings or {}
        self._records = self.out.with_name(self.out.name + ".cache")
        self._results = Path(os.environ.get("QUILLMONT_CONTENT_CACHE") or self._records / "results")
        self._pool = ProcessPoolExecutor(processes)
        self._written = set()
        self._changed = 0

    def __enter__(self):
        # The presets share one application directory and may be built at the same time.
        self._records.mkdir(parents=True, exist_ok=True)
        self._lock = open(self._records / "lock", "w")
        fcntl.flock(self._lock, fcntl.LOCK_EX)
        return self

    def __exit__(self, *_):
        self._pool.shutdown(cancel_futures=True)
        self._lock.close()

    def sources(self, folder, pattern="*"):
        """The matching files in a folder of sources and below, in order, but for names that begin with _ or a dot."""
        top = self.source / folder
        return sorted(path for path in top.rglob(pattern) if path.is_file()
                      and not any(part.startswith(("_", ".")) for part in path.relative_to(top).parts))

    def run(self, jobs):
        """The results of the jobs, in their order: from the cache, or worked out in parallel."""
        keys = [job.key() for job in jobs]
        missing = {key: job for key, job in zip(keys, jobs) if not (self._results / key).exists()}
        futures = {key: self._pool.submit(job) for key, job in missing.items()}
        for key, future in futures.items():
            _write_whole(self._results / key, pickle.dumps(future.result()))
        return [pickle.loads((self._results / key).read_bytes()) for key in keys]

    def write(self, name, data):
        """Puts bytes or text into the application directory. A file that is already right is not touched."""
        name, data = str(name), data.encode() if isinstance(data, str) else data
        path = self.out / name
        if name in self._written:
            raise ContentError(path, "two sources make this file")
        self._written.add(name)
        if not path.exists() or path.read_bytes() != data:
            _write_whole(path, data)
            self._changed += 1

    def run_step(self, name, step):
        """Runs a step, removes what it made before and makes no longer, and tells how many files changed."""
        record = self._records / f"{name}.json"
        before = set(json.loads(record.read_text())) if record.exists() else set()
        earlier, self._changed = set(self._written), 0
        try:
            step(self)
            for stale in before - self._written:
                self._remove(self.out / stale)
            before = set()
        finally:
            _write_whole(record, json.dumps(sorted(before | (self._written - earlier))).encode())
        return self._changed

    def _remove(self, path):
        path.unlink(missing_ok=True)
        self._changed += 1
        for folder in path.parents:
            if folder == self.out or not folder.exists() or any(folder.iterdir()):
                break
            folder.rmdir()
