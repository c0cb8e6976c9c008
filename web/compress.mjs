// Writes NAME.br and NAME.gz beside every file of the site that compresses well (the wasm,
// scripts, JSON, SVG, the page), for servers that hand them out as they are:
//   node web/compress.mjs SITE_DIR
// A copy newer than its file is kept; published names carry their content's hash, so most are.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const KINDS = new Set(['.wasm', '.js', '.json', '.svg', '.html', '.webmanifest']);

function* walk(dir) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) yield* walk(p);
    else if (KINDS.has(path.extname(e.name))) yield p;
  }
}

function fresh(copy, stat) {
  try {
    return fs.statSync(copy).mtimeMs >= stat.mtimeMs;
  } catch {
    return false;
  }
}

function write(file, data) {
  fs.writeFileSync(file + '.tmp', data);
  fs.renameSync(file + '.tmp', file);
}

const site = process.argv[2];
if (!site) {
  console.error('usage: node web/compress.mjs SITE_DIR');
  process.exit(2);
}
for (const file of walk(site)) {
  const stat = fs.statSync(file);
  if (fresh(file + '.br', stat) && fresh(file + '.gz', stat)) continue;
  const data = fs.readFileSync(file);
  write(file + '.br', zlib.brotliCompressSync(data, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length,
    },
  }));
  write(file + '.gz', zlib.gzipSync(data, { level: 9 }));
}
