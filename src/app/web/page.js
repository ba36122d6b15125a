// The page side of web_main.cpp: DOM events in, frames and timers out.
mergeInto(LibraryManager.library, {
  $QBP: {
    frameRequested: false,
    timer: 0,
    wakeLock: null,
    wantAwake: false,
    firstTap: true,
    firstFrameAt: 0,
    tapAt: 0,
    tapLatencies: [],
    // From a tap to the end of the rendering of the frame that carries its answer, where
    // the canvas's drawing is rasterised: what a player waits for.
    tapShown: [],
    inFrame: false,
    afterFrame: null,
    lookAheadTimer: 0,
    stagePoint: function(event) {
      var rect = document.getElementById('game').getBoundingClientRect();
      return [(event.clientX - rect.left) * 480 / Math.max(rect.width, 1),
              (event.clientY - rect.top) * 800 / Math.max(rect.height, 1)];
    },
    // The canvas fills the window; its pixels match the screen's.
    fit: function() {
      var canvas = document.getElementById('game');
      var ratio = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(window.innerWidth * ratio));
      var h = Math.max(1, Math.round(window.innerHeight * ratio));
      if (canvas.width === w && canvas.height === h) return;
      canvas.width = w;
      canvas.height = h;
      _qb_resized();
    },
    requestWakeLock: function() {
      if (!QBP.wantAwake || QBP.wakeLock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
      navigator.wakeLock.request('screen').then(function(lock) {
        QBP.wakeLock = lock;
        lock.addEventListener('release', function() { QBP.wakeLock = null; });
      }).catch(function() {});
    },
    // The first tap may ask for what only a tap may: full screen in portrait.
    onFirstTap: function() {
      if (!QBP.firstTap) return;
      QBP.firstTap = false;
      if (Module['qbTestMode']) return;
      var root = document.documentElement;
      if (root.requestFullscreen) {
        root.requestFullscreen({ navigationUI: 'hide' }).then(function() {
          if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(function() {});
        }).catch(function() {});
      }
      QBP.requestWakeLock();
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
    QBP.fit();
    window.addEventListener('resize', QBP.fit);
    // Mouse and touch as one pointer: the first finger only.
    canvas.addEventListener('pointerdown', function(e) {
      if (!e.isPrimary || e.button > 0) return;
      e.preventDefault();
      QBP.onFirstTap();
      if (canvas.setPointerCapture) canvas.setPointerCapture(e.pointerId);
      QBP.tapAt = e.timeStamp;
      var p = QBP.stagePoint(e);
      _qb_pointer(0, p[0], p[1]);
    });
    canvas.addEventListener('pointerup', function(e) {
      if (!e.isPrimary || e.button > 0) return;
      e.preventDefault();
      var p = QBP.stagePoint(e);
      _qb_pointer(1, p[0], p[1]);
    });
    canvas.addEventListener('pointermove', function(e) {
      if (!e.isPrimary) return;
      var p = QBP.stagePoint(e);
      _qb_pointer(2, p[0], p[1]);
    });
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    window.addEventListener('keydown', function(e) {
      if (e.repeat) return;
      var name = e.key === 'Escape' ? 'Escape' : e.key;
      var namePtr = allocateUTF8(name);
      var taken = _qb_key(namePtr, name === 'Escape' ? 1 : 0);
      _free(namePtr);
      if (taken) e.preventDefault();
    });
    // The browser's back is the back key: the page keeps one history entry of its own to
    // catch it, given back once the game lets the back key close it.
    history.pushState({ quillbrook: true }, '');
    window.addEventListener('popstate', function() {
      var namePtr = allocateUTF8('Escape');
      var taken = _qb_key(namePtr, 1);
      _free(namePtr);
      if (taken) history.pushState({ quillbrook: true }, '');
    });
    var hidden = false;
    var setHidden = function(now) {
      if (now === hidden) return;
      hidden = now;
      if (Module['qbAudio']) now ? Module['qbAudio'].suspend() : Module['qbAudio'].resume();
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
      if (!Module['qbTestMode']) setTimeout(function() { _qb_prepare_sounds(); }, 50);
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

  // Drawing ahead runs a step at a time between frames, and stops as soon as the game has
  // something to do.
  qb_schedule_look_ahead__deps: ['$QBP'],
  qb_schedule_look_ahead: function() {
    if (QBP.lookAheadTimer) return;
    var step = function() {
      QBP.lookAheadTimer = 0;
      if (_qb_look_ahead()) QBP.lookAheadTimer = setTimeout(step, 10);
    };
    QBP.lookAheadTimer = setTimeout(step, 30);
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

  qb_set_cursor: function(kind) {
    document.getElementById('game').style.cursor = kind === 2 ? 'none' : kind === 1 ? 'pointer' : 'default';
  },
});
