// The WebAssembly of a compiled module, from the data block the page carries it in (gzip in
// base64): decoded the first time it is asked for, and kept for the runs after, so that a module
// the visit never uses costs nothing but its bytes in the file.
const decoded = new Map();

async function decode(name) {
  const text = document.getElementById(`${name}-wasm`).textContent.trim();
  // The browser reads a data: address's base64 in its own code; a loop of charCodeAt over the
  // text was some 8 ms of script as the page opened.
  const packed = await fetch(`data:application/gzip;base64,${text}`);
  const stream = packed.body.pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// name: 'calculator' or 'classic'. The promise is shared, so two callers decode it once.
export function wasmOf(name) {
  if (!decoded.has(name)) decoded.set(name, decode(name));
  return decoded.get(name);
}
