// Work that waits for the frame the user is shown: the address, the charts and what the page makes
// after its first table run once that frame is painted, so that a key's answer is never held up.

// After the next frame is painted, once; or in a little while all the same, for a page that is
// not drawn (a frame that never comes must not hold back what waits for it).
export function afterNextPaint(run) {
  let ran = false;
  const once = () => {
    if (ran) return;
    ran = true;
    run();
  };
  requestAnimationFrame(() => setTimeout(once, 0));
  setTimeout(once, 100);
}

// A function that runs `run` after the next painted frame, once however often it is called
// before then: the keys typed within a frame draw a chart once.
export function coalescedAfterPaint(run) {
  let due = false;
  return () => {
    if (due) return;
    due = true;
    afterNextPaint(() => {
      due = false;
      run();
    });
  };
}
