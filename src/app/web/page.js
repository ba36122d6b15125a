// The page side of web_main.cpp: DOM events in, frames and timers out.
mergeInto(LibraryManager.library, {
  $QBP: {
    frameRequested: false,
    timer: 0,
    wakeLock: null,
    wantAwake: false,
    firstFrameAt: 0,
    tapAt: 0,
    tapLatencies: [],
    // From a tap to the end of the rendering of the frame that carries its answer, where
    // the canvas's drawing is rasterised: what a player waits for.
    tapShown: [],
    inFrame: false,
    afterFrame: null,
    lookAheadTimer: 0,
    // The part of the page the stage may take: the screen inside its safe area (the
    // notch, the rounded corners, the home bar), measured by #stage-area's own CSS.
    area: { left: 0, top: 0, ratio: 1, width: 0, height: 0 },
    // A pointer's place in device pixels of the area, where the game's fit maps it.
    areaPoint: function(event) {
      return [(event.clientX - QBP.area.left) * QBP.area.ratio, (event.clientY - QBP.area.top) * QBP.area.ratio];
    },
    fit: function() {
      var rect = document.getElementById('stage-area').getBoundingClientRect();
      var ratio = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(rect.width * ratio));
      var h = Math.max(1, Math.round(rect.height * ratio));
      var a = QBP.area;
      if (a.left === rect.left && a.top === rect.top && a.ratio === ratio && a.width === w && a.height === h) return;
      QBP.area = { left: rect.left, top: rect.top, ratio: ratio, width: w, height: h };
      _qb_resized(w, h);
    },
    requestWakeLock: function() {
      if (!QBP.wantAwake || QBP.wakeLock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
      navigator.wakeLock.request('screen').then(function(lock) {
        QBP.wakeLock = lock;
        lock.addEventListener('release', function() { QBP.wakeLock = null; });
      }).catch(function() {});
    },
    // What only a gesture may start: full screen in portrait and the sound. Asked again
    // on a later gesture while the browser refuses it.
    fullscreenAsked: false,
    onGesture: function() {
      _qb_gesture();
      QBP.keepOneHistoryEntry();
      QBP.requestWakeLock();
      var root = document.documentElement;
      if (QBP.fullscreenAsked || document.fullscreenElement || !root.requestFullscreen) return;
      QBP.fullscreenAsked = true;
      root.requestFullscreen({ navigationUI: 'hide' }).then(function() {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(function() {});
      }).catch(function() { QBP.fullscreenAsked = false; });
    },
    // The browser's back is the back key: one entry of the page's own, above the one it was
    // opened on, catches it. Taken from a gesture, as browsers pass over entries made
    // without one; a reload finds it already there and adds none.
    keepOneHistoryEntry: function() {
      if (history.state && history.state.quillbrook === 'back') return;
      history.replaceState({ quillbrook: 'page' }, '');
      history.pushState({ quillbrook: 'back' }, '');
    },
    // The pictures of the rooms, items and pages come in a second package once the first
    // frame is drawn; the game's clock waits for them on the loader.
    loadLaterPictures: function() {
      var script = document.createElement('script');
      script.src = 'quillbrook-rooms.js';
      script.onerror = function() { console.error('the rooms\' pictures could not be loaded'); };
      script.onload = function() {
        Module['monitorRunDependencies'] = function(left) {
          if (left !== 0) return;
          Module['monitorRunDependencies'] = null;
          _qb_pictures_ready();
          QBP.picturesArrived();
        };
      };
      document.body.appendChild(script);
    },
    picturesArrived: null,
    onMenu: false,
    // A new version waits in the service worker: said on the menu, taken at the next start.
    showUpdateNotice: function() {
      var notice = document.getElementById('update');
      if (notice) notice.hidden = !(QBP.onMenu && Module['qbUpdateReady']);
    },
  },

  qb_page_test_mode__deps: ['$QBP'],
  qb_page_test_mode: function() {
    Module['qbTestMode'] = new URLSearchParams(location.search).has('test');
    return Module['qbTestMode'] ? 1 : 0;
  },

  qb_page_listen__deps: ['$QBP'],
  qb_page_listen: function() {
    var canvas = document.getElementById('game');
    Module['qbPage'] = QBP;
    Module['qbPicturesReady'] = new Promise(function(resolve) { QBP.picturesArrived = resolve; });
    QBP.fit();
    window.addEventListener('resize', QBP.fit);
    // The safe area can change without a resize (a bar shown or hidden, a turn).
    if (window.ResizeObserver) new ResizeObserver(QBP.fit).observe(document.getElementById('stage-area'));
    // Mouse and touch as one pointer: the first finger only.
    canvas.addEventListener('pointerdown', function(e) {
      if (!e.isPrimary || e.button > 0) return;
      e.preventDefault();
      if (canvas.setPointerCapture) canvas.setPointerCapture(e.pointerId);
      QBP.tapAt = e.timeStamp;
      var p = QBP.areaPoint(e);
      _qb_pointer(0, p[0], p[1]);
    });
    canvas.addEventListener('pointerup', function(e) {
      if (!e.isPrimary || e.button > 0) return;
      e.preventDefault();
      var p = QBP.areaPoint(e);
      _qb_pointer(1, p[0], p[1]);
    });
    // Gestures count anywhere on the page, the margins beside the stage included. A mouse
    // press is one; a finger's only when it lifts, and some browsers hold their activation
    // for the touch's end or the click instead.
    window.addEventListener('pointerdown', function(e) { if (e.pointerType === 'mouse') QBP.onGesture(); });
    window.addEventListener('pointerup', function(e) { if (e.pointerType !== 'mouse') QBP.onGesture(); });
    window.addEventListener('touchend', QBP.onGesture);
    window.addEventListener('click', QBP.onGesture);
    canvas.addEventListener('pointermove', function(e) {
      if (!e.isPrimary) return;
      var p = QBP.areaPoint(e);
      _qb_pointer(2, p[0], p[1]);
    });
    // Keys held down act until let go (Space rings the hotspots).
    window.addEventListener('keyup', function(e) {
      var namePtr = allocateUTF8(e.key);
      var taken = _qb_key_up(namePtr);
      _free(namePtr);
      if (taken) e.preventDefault();
    });
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    // Escape in full screen is the browser's: it leaves full screen, and is no back key.
    // A browser may let the page see it, then or just after full screen has gone.
    var leftFullscreenAt = -1e9;
    document.addEventListener('fullscreenchange', function() {
      if (!document.fullscreenElement) leftFullscreenAt = performance.now();
    });
    window.addEventListener('keydown', function(e) {
      if (e.repeat) return;
      if (e.key === 'Escape' && (document.fullscreenElement || performance.now() - leftFullscreenAt < 500)) return;
      if (e.key !== 'Escape') QBP.onGesture();
      var namePtr = allocateUTF8(e.key);
      var taken = _qb_key(namePtr, e.key === 'Escape' ? 1 : 0);
      _free(namePtr);
      if (taken) e.preventDefault();
    });
    window.addEventListener('popstate', function() {
      if (!history.state || history.state.quillbrook !== 'page') return;
      var namePtr = allocateUTF8('Escape');
      var taken = _qb_key(namePtr, 1);
      _free(namePtr);
      // Taken: the entry is set again; else the game has saved and closed, and the page goes
      // back on to where the player came from.
      if (taken) history.pushState({ quillbrook: 'back' }, '');
      else history.back();
    });
    var hidden = false;
    var setHidden = function(now) {
      if (now === hidden) return;
      hidden = now;
      _qb_visibility(now ? 1 : 0);
      if (!now) QBP.requestWakeLock();
    };
    document.addEventListener('visibilitychange', function() { setHidden(document.visibilityState === 'hidden'); });
    window.addEventListener('pagehide', function() { setHidden(true); });
    window.addEventListener('pageshow', function() { setHidden(document.visibilityState === 'hidden'); });
    window.addEventListener('online', function() { _qb_network_changed(); });
    window.addEventListener('offline', function() { _qb_network_changed(); });
    Module['qbCanvas'].onPictureReady = function() { _qb_redraw(); };
    // A canvas whose pixels the browser dropped is painted whole again, as after a resize.
    canvas.addEventListener('contextrestored', function() { _qb_resized(); });
    if (document.fonts) document.fonts.addEventListener('loadingdone', function() { _qb_redraw(); });
  },

  qb_request_frame__deps: ['$QBP'],
  qb_request_frame: function() {
    if (QBP.frameRequested) return;
    QBP.frameRequested = true;
    requestAnimationFrame(function() {
      QBP.frameRequested = false;
      QBP.inFrame = true;
      _qb_draw();
      QBP.inFrame = false;
    });
  },

  qb_frame_drawn__deps: ['$QBP'],
  qb_frame_drawn: function(complete) {
    var now = performance.now();
    if (complete && !QBP.firstFrameAt) {
      QBP.firstFrameAt = now;
      var loading = document.getElementById('loading');
      if (loading) loading.remove();
      // The faces come after the first frame, which lays out no text; the game draws again
      // as each arrives.
      if (document.fonts) {
        document.fonts.load("bold 20px 'DejaVu Sans'");
        document.fonts.load("20px 'DejaVu Sans'");
      }
      if (!Module['qbTestMode']) setTimeout(function() { _qb_prepare_sounds(); }, 50);
      QBP.loadLaterPictures();
      if (Module['qbAfterFirstFrame']) Module['qbAfterFirstFrame']();
    }
    if (QBP.tapAt && complete) {
      QBP.tapLatencies.push(now - QBP.tapAt);
      // A message posted in a frame's callbacks is handled once that frame is rendered.
      if (!QBP.afterFrame) {
        QBP.afterFrame = new MessageChannel();
        QBP.afterFrame.port1.onmessage = function(e) { QBP.tapShown.push(performance.now() - e.data); };
      }
      var tapAt = QBP.tapAt;
      var post = function() { QBP.afterFrame.port2.postMessage(tapAt); };
      if (QBP.inFrame) post();
      else requestAnimationFrame(post);
      QBP.tapAt = 0;
    }
  },

  // Drawing ahead runs in slices of a few milliseconds between frames, so that a tap in
  // the middle waits little, and stops as soon as the game has something to do. It starts
  // once the frame just drawn is on the screen.
  qb_schedule_look_ahead__deps: ['$QBP'],
  qb_schedule_look_ahead: function() {
    if (QBP.lookAheadTimer) return;
    var slice = function() {
      QBP.lookAheadTimer = 0;
      var until = performance.now() + 4;
      var more;
      do more = _qb_look_ahead(); while (more === 1 && performance.now() < until);
      if (more) QBP.lookAheadTimer = setTimeout(slice, 0);
    };
    // A task posted from an animation frame runs once that frame is rendered; a frame drawn
    // in an input event waits for the next one. No animation frame is asked for at rest.
    if (QBP.inFrame) {
      QBP.lookAheadTimer = setTimeout(slice, 0);
      return;
    }
    QBP.lookAheadTimer = -1;
    requestAnimationFrame(function() { QBP.lookAheadTimer = setTimeout(slice, 0); });
  },

  qb_set_timer__deps: ['$QBP'],
  qb_set_timer: function(ms) {
    if (QBP.timer) clearTimeout(QBP.timer);
    QBP.timer = 0;
    if (ms < 0) return;
    QBP.timer = setTimeout(function() {
      QBP.timer = 0;
      _qb_wake();
    }, ms);
  },

  qb_keep_awake__deps: ['$QBP'],
  qb_keep_awake: function(on) {
    QBP.wantAwake = !!on;
    if (on) {
      QBP.requestWakeLock();
    } else if (QBP.wakeLock) {
      QBP.wakeLock.release();
      QBP.wakeLock = null;
    }
  },

  // The game's fit: the stage's rectangle in device pixels of the area. The canvas's own
  // pixels are the screen's, so the stage is as sharp as the screen allows.
  qb_place_stage__deps: ['$QBP'],
  qb_place_stage: function(x, y, width, height) {
    var canvas = document.getElementById('game');
    var a = QBP.area;
    // Setting a canvas's size clears it, even to the size it has.
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    canvas.style.left = (a.left + x / a.ratio) + 'px';
    canvas.style.top = (a.top + y / a.ratio) + 'px';
    canvas.style.width = (width / a.ratio) + 'px';
    canvas.style.height = (height / a.ratio) + 'px';
  },

  qb_page_on_menu__deps: ['$QBP'],
  qb_page_on_menu: function(on) {
    QBP.onMenu = !!on;
    QBP.showUpdateNotice();
  },

  // The page's settings as JSON: {"file": settings.json's text or null, "query": [[name,
  // value], ...]}; the index page fetched the file before the game started.
  qb_page_settings: function() {
    var query = [];
    new URLSearchParams(location.search).forEach(function(value, name) { query.push([name, value]); });
    var text = typeof Module['qbSettingsText'] === 'string' ? Module['qbSettingsText'] : null;
    return allocateUTF8(JSON.stringify({ file: text, query: query }));
  },

  qb_set_cursor: function(kind) {
    document.getElementById('game').style.cursor = kind === 2 ? 'none' : kind === 1 ? 'pointer' : 'default';
  },
});
