// What the browser test and the figures share: Debian's Chromium started headless with WebGL in
// software and nothing reaching for the network, and a phone-sized page with touch.
import { execFileSync } from 'node:child_process';

import { chromium } from 'playwright-core';

// About the size of a current phone, in CSS pixels, at its pixel density.
export const phone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

// CHROMIUM names the browser, else the chromium on PATH.
export function launchChromium() {
  const executablePath = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  return chromium.launch({
    executablePath,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
}
