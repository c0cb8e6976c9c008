// The phone the browser test and the web benchmarks play on: Debian's Chromium (or CHROMIUM),
// headless, with a 390 x 844 touch screen at 3 pixels a point and none of its calls home.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

export { chromium };

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// A fresh browser on the profile folder `profile`; `options` adds to or overrides the phone's.
export function launchPhone(profile, options = {}) {
  return chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run'],
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    ...options,
  });
}

// Asks `fn` every 50 ms until it answers something true, and answers that; past `timeoutMs` it
// hands `fail` what it waited for.
export async function poll(fn, what, fail, timeoutMs = 10_000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() >= until) fail(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}
