// The WebAssembly of a compiled module, from the data block the page carries it in (gzip in
// base64): decoded the first time it is asked for, and kept for the runs after, so that a module
// the visit never uses costs nothing but its bytes in the file.
const decoded = new Map();

// The calculator's block stands before the page's script, the classic program's after it: the
// script runs before the browser has read that one.
function documentRead() {
  if (document.readyState !== 'loading') return Promise.resolve();
  return new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }));
}

// The gzip bytes of the block's base64: by the browser's own decoder where it has one; else
// through a data: address, whose base64 the browser also reads in its own code (a loop of
// charCodeAt over the text was some 8 ms of script as the page opened, the address about 9).
async function packedBytes(text) {
  if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(text);
  return new Uint8Array(await (await fetch(`data:application/gzip;base64,${text}`)).arrayBuffer());
}

async function decode(name) {
  if (name !== 'calculator') await documentRead();
  const packed = await packedBytes(document.getElementById(`${name}-wasm`).textContent.trim());
  // All of it in one write: a stream fed in pieces took twice as long to inflate.
  const inflating = new DecompressionStream('gzip');
  const writer = inflating.writable.getWriter();
  writer.write(packed);
  writer.close();
  return new Uint8Array(await new Response(inflating.readable).arrayBuffer());
}

// The classic program's factory (QuillonsClassic), its script run from its block the first time.
export async function classicFactory() {
  await documentRead();
  if (typeof globalThis.QuillonsClassic !== 'function') {
    const script = document.createElement('script');
    script.textContent = document.getElementById('classic-js').textContent;
    document.head.append(script);  // runs it, or the policy refuses it and the check below says so
  }
  if (typeof globalThis.QuillonsClassic !== 'function') throw new Error('the classic program did not load');
  return globalThis.QuillonsClassic;
}

// name: 'calculator' or 'classic'. The promise is shared, so two callers decode it once.
export function wasmOf(name) {
  if (!decoded.has(name)) decoded.set(name, decode(name));
  return decoded.get(name);
}
