// Why the program could not start or run, in words for the page's user. The toolchain's runtime
// words its aborts for the program's developers ("Aborted(…)", advice to build with other
// options); none of that reaches the page.
'use strict';
var wbs = window.wbs || (window.wbs = {});
wbs.failureWords = error => {
  const text = String(error?.message ?? error ?? '');
  const causes = [
    [/CompileError|compile|instantiate|wasm-unsafe-eval|unsafe-eval/i,
     'the browser would not compile its WebAssembly code (a security policy or a setting of the ' +
     'browser forbids it).'],
    [/out of memory|enlarge memory|allocation failed|Array buffer allocation/i,
     'the browser could not give it the memory it needs. Closing other tabs may help.'],
    [/RuntimeError|unreachable|out of bounds|Aborted/i,
     'it stopped on an internal fault. Reloading the page starts it afresh.'],
  ];
  for (const [pattern, words] of causes) {
    if (pattern.test(text)) return words;
  }
  return 'it stopped unexpectedly. Reloading the page starts it afresh.';
};
