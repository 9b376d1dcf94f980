// One tab of the game plays at a time on a browser profile: the store is one SQLite file that each
// tab reads from IndexedDB when it starts and writes back whole, so two tabs playing at once would
// each put back their own copy over the other's progress. The first tab holds the lock named
// below for as long as it is open; another tab says that the game is open elsewhere, and starts
// by itself once the first has closed (or quit), reading the store it left.
//
// Loaded by the page before the game's script: it holds back the game's start (an Emscripten run
// dependency) until the lock is this tab's. A browser without the Web Locks API plays in every
// tab, as before.
(function () {
  "use strict";
  var LOCK = "cindralo-store";
  var NOTICE = "Cindralo is open in another tab";
  if (typeof Module === "undefined" || !navigator.locks || !navigator.locks.request) return;

  var release = null;
  var held = new Promise(function (resolve) { release = resolve; });
  // The game has ended (the back key on its first screen): another tab may play.
  var ended = Module.cindraloEnded;
  Module.cindraloEnded = function () {
    if (ended) ended.apply(this, arguments);
    release();
  };

  var showNotice = function () {
    var notice = document.getElementById("notice");
    if (!notice) return;
    notice.textContent = NOTICE;
    notice.style.display = "flex";
  };
  var hideNotice = function () {
    var notice = document.getElementById("notice");
    if (notice) notice.textContent = "Loading\u2026";
  };

  Module.preRun = [].concat(Module.preRun || [], function () {
    var depend = Module.addRunDependency || addRunDependency;
    var fulfil = Module.removeRunDependency || removeRunDependency;
    depend(LOCK);
    var play = function (lock) {
      Module.cindraloSingleTab = "playing";
      hideNotice();
      fulfil(LOCK);
      return held;  // kept until this page goes or the game ends
    };
    navigator.locks.request(LOCK, {ifAvailable: true}, function (lock) {
      if (lock) return play(lock);
      Module.cindraloSingleTab = "waiting";
      console.log(NOTICE);
      showNotice();
      navigator.locks.request(LOCK, play);
      return undefined;
    });
  });
})();
