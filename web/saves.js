// Runs inside the game's module before main(): hands the page's settings to the game as its
// environment, and keeps the save folder in IndexedDB.
//
// The save folder (/save) is an IndexedDB-backed file system: it is read back from IndexedDB before
// main() starts, and what the game writes there (its SQLite store, write-through as on the
// desktop) is copied back to IndexedDB within half a second, and at once when the game asks
// (Module.squadronSaveNow, called by the pause path when the page is hidden or closed).

var squadronSaveFolder = "/save";

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The same names the desktop reads from its environment: "backend-url" -> SQUADRON_BACKEND_URL.
  var settings = Object.assign({}, Module.squadronSettings || {}, {"save-dir": squadronSaveFolder});
  Object.keys(settings).forEach(function (name) {
    ENV["SQUADRON_" + name.toUpperCase().replace(/-/g, "_")] = String(settings[name]);
  });

  FS.mkdir(squadronSaveFolder);
  FS.mount(IDBFS, {}, squadronSaveFolder);
  addRunDependency("squadron-saves");
  FS.syncfs(true, function (error) {
    if (error) console.error("The saved game could not be read from the browser's storage: " + error);
    removeRunDependency("squadron-saves");
    squadronWatchSaves();
  });
});

// The newest change time of the files in the save folder, so that unchanged saves cost no
// IndexedDB work.
function squadronSavesChangedAt() {
  var newest = 0;
  FS.readdir(squadronSaveFolder).forEach(function (name) {
    if (name === "." || name === "..") return;
    newest = Math.max(newest, FS.stat(squadronSaveFolder + "/" + name).mtime.getTime());
  });
  return newest;
}

function squadronWatchSaves() {
  var saving = false;
  var again = false;
  var savedUpTo = squadronSavesChangedAt();
  function save() {
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    var changedAt = squadronSavesChangedAt();
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) {
        console.error("The game could not be saved to the browser's storage: " + error);
      } else {
        savedUpTo = Math.max(savedUpTo, changedAt);
      }
      if (again) {
        again = false;
        save();
      }
    });
  }
  Module.squadronSaveNow = save;
  setInterval(function () {
    if (squadronSavesChangedAt() > savedUpTo) save();
  }, 500);
}
