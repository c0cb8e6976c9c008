// The game's files on the phone: IndexedDB, a mirror in local storage, and persistent storage
// asked for.
import { languageWritten } from './language.js';

// The game's files (its save, the language pick) are kept in IndexedDB, each write committed
// with strict durability, so that a browser killed just after a step still has it when it comes
// back; local storage keeps a mirror, read where IndexedDB cannot be opened. Beside each file the
// page counts its writes (`n` in the record, PATH#n in local storage, apart from the file's own
// text): of two copies the one with the higher count is the newer, whichever store holds it.
const COUNT = '#n';
const DB_TABLE = 'files';

function openDb() {
  return new Promise((resolve, reject) => {
    const req = indexedDB.open('torvanel', 1);
    req.onupgradeneeded = () => req.result.createObjectStore(DB_TABLE);
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
    req.onblocked = () => reject(new Error('IndexedDB blocked'));
  });
}

// Every record in the database: path -> { text, n }.
function readDb(db) {
  return new Promise((resolve, reject) => {
    const out = new Map();
    const req = db.transaction(DB_TABLE).objectStore(DB_TABLE).openCursor();
    req.onsuccess = () => {
      const at = req.result;
      if (!at) return resolve(out);
      out.set(at.key, at.value);
      at.continue();
      return null;
    };
    req.onerror = () => reject(req.error);
  });
}

// Local storage, read even when it is full; null where the page may not use it.
function mirrorStore() {
  try {
    const store = window.localStorage;
    store.getItem('torvanel/SaveData');
    return store;
  } catch (e) {
    return null;
  }
}

// Both stores opened and read, each file's newer copy taken.
export async function openDisk() {
  const mirror = mirrorStore();
  let db = null;
  let records = new Map();
  try {
    // a database that does not answer counts as none, so that the game still starts
    [db, records] = await Promise.race([openDb().then(async (opened) => [opened, await readDb(opened)]),
      new Promise((resolve, reject) => setTimeout(() => reject(new Error('IndexedDB does not answer')), 3000))]);
  } catch (e) {
    db = null;
    records = new Map();
  }
  const files = new Map(records);
  if (mirror) {
    for (let i = 0; i < mirror.length; i++) {
      const path = mirror.key(i);
      if (!path.startsWith('torvanel/') || path.endsWith(COUNT)) continue;
      const n = Number(mirror.getItem(path + COUNT)) || 0;
      const held = files.get(path);
      if (!held || n > held.n) files.set(path, { text: mirror.getItem(path), n });
    }
  }
  if (!db && !mirror) console.info('no site data: progress lasts only while the page is open');
  return { mirror, db, files, dbFailed: false, committed: 0, stopped: false };
}

export function makeFiles(shipped, fetched, disk) {
  const { mirror, db, files } = disk;
  // a record of the database written; a failed one makes the next writes count on the mirror
  // a record written to the database; the answer is how the last write there went, as a
  // transaction's outcome is known only later
  const commit = (path, record) => {
    if (!db) return false;
    const fine = !disk.dbFailed;
    try {
      const tx = db.transaction(DB_TABLE, 'readwrite', { durability: 'strict' });
      const table = tx.objectStore(DB_TABLE);
      if (record) table.put(record, path);
      else table.delete(path);
      tx.oncomplete = () => {
        disk.dbFailed = false;
        disk.committed++;
      };
      tx.onerror = tx.onabort = () => {
        disk.dbFailed = true;
        console.info('IndexedDB write failed: ' + (tx.error && tx.error.message));
      };
      if (tx.commit) tx.commit();
      return fine;
    } catch (e) {
      disk.dbFailed = true;
      return false;
    }
  };
  const mirrored = (path, record) => {
    if (!mirror) return false;
    try {
      if (!record) {
        mirror.removeItem(path);
        mirror.removeItem(path + COUNT);
        return true;
      }
      mirror.setItem(path + COUNT, String(record.n));
      mirror.setItem(path, record.text);
      return true;
    } catch (e) {
      try {
        mirror.removeItem(path + COUNT);
      } catch (e2) { /* the mirror's copy then counts as the oldest */ }
      return false;
    }
  };
  const keep = (path, record) => {
    const took = commit(path, record);
    return mirrored(path, record) || took;
  };
  return {
    exists: (path) => fetched.has(path) || files.has(path),
    read: (path) => (fetched.has(path) ? fetched.get(path) : files.has(path) ? files.get(path).text : null),
    // a failed write leaves the old file as it was; the game keeps playing from memory, tells
    // the player and tries again at its next save
    write(path, text) {
      if (disk.stopped) return false;
      const n = files.has(path) ? files.get(path).n : 0;
      // a tab that played on elsewhere wrote a newer copy: this page's older record never replaces it
      if (mirror && Number(mirror.getItem(path + COUNT)) > n) {
        console.info(path + ': a newer copy from another tab is kept');
        return false;
      }
      const record = { text, n: n + 1 };
      if (!keep(path, record)) return false;
      files.set(path, record);
      if (path === 'torvanel/Language') languageWritten(text);
      return true;
    },
    move(from, to) {
      const held = files.get(from);
      if (!held || disk.stopped || !keep(to, { text: held.text, n: 1 })) return false;
      keep(from, null);
      files.delete(from);
      files.set(to, { text: held.text, n: 1 });
      return true;
    },
    shipped: (file) => shipped.has(file),
  };
}

// Asked once a game has started, so that a phone short of space keeps the save.
let persistAsked = false;
export function keepSaveOnDisk() {
  if (persistAsked || !navigator.storage || !navigator.storage.persist) return;
  persistAsked = true;
  navigator.storage.persist().catch(() => {});
}
