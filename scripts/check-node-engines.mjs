// Says in one sentence when a package of the lock file cannot work on the node that runs this, and
// exits 1; says nothing when every one can. install-deps.sh runs it before `npm ci`, whose own
// warning about it would be one line among many, and whose install would then fail at run time.
//   node scripts/check-node-engines.mjs [package-lock.json]
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { unmetEngines } from './node-engines.mjs';

const lockPath = process.argv[2] || fileURLToPath(new URL('../package-lock.json', import.meta.url));
const here = `${process.versions.node} (${process.execPath})`;

function stop(sentence) {
  console.error(sentence);
  process.exit(1);
}

let lock;
try {
  lock = JSON.parse(readFileSync(lockPath, 'utf8'));
} catch (error) {
  stop(`${lockPath} cannot be read as a lock file: ${error.message}`);
}
let unmet;
try {
  unmet = unmetEngines(lock, process.versions.node);
} catch (error) {
  stop(`${lockPath} cannot be checked against node ${here}: ${error.message}`);
}
if (unmet.length) {
  const asks = unmet.map(({ name, version, asks: range }) => `${name} ${version} asks for node ${range}`);
  const list = asks.length > 1 ? `${asks.slice(0, -1).join(', ')} and ${asks.at(-1)}` : asks[0];
  stop(`${list} (${lockPath}), but the node here is ${here}.`);
}
