// A small static server for the web build: node web/serve.mjs DIR [--host H] [--port N].
// Port 0 takes a free one; the address it listens on is printed as "serving http://...".
// It does what a static host must do for the game: hands out NAME.br or NAME.gz, when they lie
// beside NAME and the browser accepts them, with Content-Encoding; lets browsers keep files
// whose names carry a content hash for good; and has the page, the service worker and the
// manifest asked for again every time.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.mp3': 'audio/mpeg',
};
const HASHED = /\.[0-9a-f]{10}\.[a-z0-9]+(\.br|\.gz)?$/;
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// The encoded copy to send, if the browser takes one and it is there.
function encoded(file, accepted) {
  const takes = new Set(String(accepted || '').split(',').map((e) => e.split(';')[0].trim()));
  for (const [name, ext] of ENCODINGS) {
    if (!takes.has(name)) continue;
    try {
      const st = fs.statSync(file + ext);
      if (st.isFile()) return { name, file: file + ext, size: st.size };
    } catch {
      // not compressed: the file itself goes
    }
  }
  return null;
}

export function serve(root, { host = '127.0.0.1', port = 0 } = {}) {
  const base = fs.realpathSync(root);
  const server = http.createServer((req, res) => {
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(base, path.normalize(rel));
    if (file !== base && !file.startsWith(base + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile() || (req.method !== 'GET' && req.method !== 'HEAD')) {
        res.writeHead(err || !st.isFile() ? 404 : 405).end();
        return;
      }
      const enc = encoded(file, req.headers['accept-encoding']);
      const headers = {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': enc ? enc.size : st.size,
        // a hashed name never changes its content; the rest is always asked for anew
        'Cache-Control': HASHED.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
        Vary: 'Accept-Encoding',
      };
      if (enc) headers['Content-Encoding'] = enc.name;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') res.end();
      else fs.createReadStream(enc ? enc.file : file).pipe(res);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const opt = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const root = args.find((a, i) => !a.startsWith('--') && (i === 0 || !args[i - 1].startsWith('--')));
  if (!root) {
    console.error('usage: node web/serve.mjs DIR [--host H] [--port N]');
    process.exit(2);
  }
  const server = await serve(root, { host: opt('--host', '127.0.0.1'), port: Number(opt('--port', '8080')) });
  const a = server.address();
  console.log(`serving http://${a.family === 'IPv6' ? `[${a.address}]` : a.address}:${a.port}/`);
}
