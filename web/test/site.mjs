// The web build served for the tests as a host serves it: Debian's nginx with web/nginx/torvanel.conf,
// on a free port of 127.0.0.1, its pid file, logs and temporary files in a folder of its own (so
// it runs without root), started here and stopped by close().
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

const NGINX = process.env.NGINX || '/usr/sbin/nginx';
const BROTLI = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';
const SITE_CONF = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'nginx', 'torvanel.conf');

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function answers(url, until) {
  for (;;) {
    try {
      if ((await fetch(url)).ok) return;
    } catch {
      // not listening yet
    }
    if (Date.now() > until) throw new Error('nginx did not answer at ' + url);
    await new Promise((r) => setTimeout(r, 50));
  }
}

export async function serveSite(dir) {
  const root = fs.realpathSync(dir);
  const temp = fs.mkdtempSync(path.join(os.tmpdir(), 'torvanel-nginx-'));
  const port = await freePort();
  const conf = path.join(temp, 'nginx.conf');
  fs.writeFileSync(conf, `load_module ${BROTLI};
daemon off;
worker_processes 1;
pid ${temp}/nginx.pid;
error_log ${temp}/error.log warn;
events { worker_connections 256; }
http {
    access_log off;
    client_body_temp_path ${temp}/body;
    proxy_temp_path ${temp}/proxy;
    fastcgi_temp_path ${temp}/fastcgi;
    uwsgi_temp_path ${temp}/uwsgi;
    scgi_temp_path ${temp}/scgi;
    server {
        listen 127.0.0.1:${port};
        root ${root};
        include ${SITE_CONF};
    }
}
`);
  // workers of an nginx started by root read the files as nobody
  if (process.getuid && process.getuid() === 0) fs.chmodSync(root, 0o755);
  const nginx = spawn(NGINX, ['-p', temp, '-c', conf], { stdio: ['ignore', 'ignore', 'pipe'] });
  let said = '';
  nginx.stderr.on('data', (d) => { said += d; });
  const url = `http://127.0.0.1:${port}/`;
  const exited = new Promise((resolve) => nginx.once('exit', resolve));
  try {
    await Promise.race([answers(url, Date.now() + 10_000),
      exited.then((code) => { throw new Error(`nginx exited (${code}): ${said}`); })]);
  } catch (e) {
    nginx.kill('SIGTERM');
    throw e;
  }
  return {
    url,
    close() {
      nginx.kill('SIGTERM');
      return exited.then(() => fs.rmSync(temp, { recursive: true, force: true }));
    },
  };
}
