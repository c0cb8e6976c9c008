// What the page was given: the options of its address, the list of every file it may fetch
// (written into it when the site is built) and when it first drew what (for the benchmark).

export const params = new URLSearchParams(location.search);
// every file the page may fetch, by the name the game knows it by: [published name, bytes]
export const listing = JSON.parse(document.getElementById('torvanel-files').textContent);
// when the page first drew what, in milliseconds since it was asked for (for the benchmark)
export const milestones = { loading: 0, firstFrame: 0, scenes: {} };
