# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's nginx serving a folder on a free port of 127.0.0.1, with its
defaults but for the settings given, as the browser tests and the
benchmark take it."""

import contextlib
import subprocess
import tempfile
from pathlib import Path

from browser_pages import free_port

CONFIG = """daemon off;
master_process off;
pid {work}/nginx.pid;
error_log stderr;
events {{}}
http {{
    include /etc/nginx/mime.types;
    access_log off;
    client_body_temp_path {work}/body;
    proxy_temp_path {work}/proxy;
    fastcgi_temp_path {work}/fastcgi;
    uwsgi_temp_path {work}/uwsgi;
    scgi_temp_path {work}/scgi;
    {settings}
    server {{
        listen 127.0.0.1:{port};
        root {served};
    }}
}}
"""


@contextlib.contextmanager
def nginx(served, settings=''):
    """The address of the folder served, while the context lasts."""
    with tempfile.TemporaryDirectory() as work:
        port = free_port()
        config = Path(work) / 'nginx.conf'
        config.write_text(CONFIG.format(work=work, port=port, served=Path(served).resolve(), settings=settings))
        server = subprocess.Popen(['/usr/sbin/nginx', '-c', str(config), '-p', work])
        try:
            yield f'http://127.0.0.1:{port}/'
        finally:
            server.terminate()
            server.wait()
