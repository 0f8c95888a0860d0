// The calculator's compiled module: every number and text of a job, a link or a file comes from
// it. Its factory is the one global the compiled script defines; its WebAssembly travels beside it.
import { wasmOf } from './compiled_module.js';
import { linkArguments } from './link_address.js';
import { state } from './state.js';

export async function startCore() {
  state.core = await globalThis.createQuillons({ wasmBinary: await wasmOf('calculator') });
  state.limits = JSON.parse(state.core.limits());
  state.rules = JSON.parse(state.core.rules());
}

export function call(name, input, ...rest) {
  return state.core[name](input.mode, input.frequency, input.length, input.connector1,
    input.connector2, ...rest);
}

export function callLink(name, link, ...rest) {
  const a = linkArguments(link);
  return state.core[name](a.frequency, a.segments, a.losses, a.power, a.after, ...rest);
}

// The link across its frequency range.
export function callLinkRange(name, link, ...rest) {
  return callLink(name, link, linkArguments(link).range, ...rest);
}
