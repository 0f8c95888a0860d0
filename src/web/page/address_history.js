// Writing the history makes the browser lay out, at once, whatever the page changed since its last
// frame: right after a key redrew the table, that is most of the key's time. So the address is
// written once the frame that shows the new table has been painted, and the keys typed before that
// write only change what it will write. Each push still makes its own entry, so Back steps through
// the same jobs as if every address were written at once.
export function coalescedHistory(history, location, later) {
  let pending = null;  // { hash, push, wanted }: the address to write, and whether it may still be

  function flush() {
    if (!pending) return;
    const { hash, push, wanted } = pending;
    pending = null;
    if (hash === location.hash || !wanted()) return;
    if (push) history.pushState(null, '', hash);
    else history.replaceState(null, '', hash);
  }

  return {
    // how: 'push' (a new entry) or 'replace' (the newest entry's address); wanted() says at the
    // write whether the address may still be written (the page still shows its view).
    write(hash, how, wanted = () => true) {
      if (pending && how === 'push') flush();
      if (!pending && hash === location.hash) return;
      const scheduled = pending !== null;
      pending = { hash, push: how === 'push' || (scheduled && pending.push), wanted };
      if (!scheduled) later(flush);
    },
    // Now, as the page is left or hidden: a reload then opens the same job.
    flush,
    // The address changed under the page (Back, Forward, a typed address): it wins.
    cancel() { pending = null; },
  };
}
