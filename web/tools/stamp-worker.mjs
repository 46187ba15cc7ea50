// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the site's service worker from its template: the list of the site's files to cache and
// a version made of their contents, so that a new build replaces the cache of the last one.
// node stamp-worker.mjs TEMPLATE SITE_FOLDER FILE...
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [template, site, ...files] = process.argv.slice(2);
const hash = createHash('sha256');
for (const file of files) hash.update(file).update('\0').update(fs.readFileSync(path.join(site, file)));
const version = hash.digest('hex').slice(0, 16);
const cached = ['./', ...files.map((file) => `./${file}`)];
const worker = fs
  .readFileSync(template, 'utf8')
  .replace("'@VERSION@'", JSON.stringify(version))
  .replace("['@FILES@']", JSON.stringify(cached));
fs.writeFileSync(path.join(site, 'sw.js'), worker);
