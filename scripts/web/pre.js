// The page side of the browser build, run before the game starts:
// - the address becomes the command line: ?script=NAME runs a script shipped
//   with the page (tests/scenarios/NAME.script); a value holding a blank or a
//   line break is itself the script, URL-encoded. lang, seed, clock, scene,
//   handheld and headless pass through as the options of the same names.
// - the save folder /save lives in IndexedDB: read back before the game starts,
//   written after every commit of the store.
// - answers go to the console as "[grumo] ANSWER", the log as "[grumo:log] LINE",
//   the end of a script as "[grumo:exit] STATUS" once its save is stored, and
//   the first drawn frame as "[grumo:frame] MS" (milliseconds since navigation).
(function () {
  var params = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
  var args = ['--save-dir', '/save'];
  ['lang', 'seed', 'clock', 'scene'].forEach(function (k) {
    if (params.has(k)) args.push('--' + k, params.get(k));
  });
  ['handheld', 'headless'].forEach(function (k) {
    if (params.has(k)) args.push('--' + k);
  });
  var script = params.get('script');
  var inlineScript = null;
  if (script !== null) {
    if (/[\s]/.test(script)) {
      inlineScript = script;
      args.push('--script', '/tmp/page.script');
    } else {
      args.push('--script', '/scripts/' + script.replace(/\.script$/, '') + '.script');
    }
  }
  Module['arguments'] = args;
  Module['print'] = function (line) { console.log('[grumo] ' + line); };
  Module['printErr'] = function (line) { console.log('[grumo:log] ' + line); };

  var syncing = false, again = false, failures = 0, exitStatus = null;
  function reportExitWhenStored() {
    if (exitStatus !== null && !syncing) {
      console.log('[grumo:exit] ' + exitStatus);
      exitStatus = null;
    }
  }
  // Stores the save folder; a flush asked for while one runs follows it, so the
  // last commit always reaches IndexedDB.
  Module['grumoFlushSave'] = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      // A file the store removed while it was being copied (its journal) fails
      // one copy; the next one sees the folder as it is now.
      if (err && ++failures <= 3) again = true;
      else if (err) console.log('[grumo:log] Save: the browser storage refused the save: ' + err);
      else failures = 0;
      if (again) { again = false; Module['grumoFlushSave'](); return; }
      reportExitWhenStored();
    });
  };
  Module['grumoScriptDone'] = function (status) {
    exitStatus = status;
    reportExitWhenStored();
  };

  Module['preRun'] = (Module['preRun'] || []).concat([function () {
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    if (inlineScript !== null) FS.writeFile('/tmp/page.script', inlineScript + '\n');
    addRunDependency('grumo-save');
    FS.syncfs(true, function (err) {
      if (err) console.log('[grumo:log] Save: the browser storage cannot be read: ' + err);
      removeRunDependency('grumo-save');
    });
  }]);
  // The canvas follows the page: SDL reads its CSS size on a resize.
  Module['postRun'] = (Module['postRun'] || []).concat([function () {
    window.dispatchEvent(new Event('resize'));
  }]);
  var firstFrame = true;
  Module['postMainLoop'] = function () {
    if (!firstFrame) return;
    firstFrame = false;
    console.log('[grumo:frame] ' + Math.round(performance.now()));
  };
})();
