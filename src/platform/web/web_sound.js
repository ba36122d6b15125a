// The page side of web_sound.cpp: Web Audio. The context is made in the first gesture the
// browser accepts and runs only while something is audible: with nothing playing (music
// and effects off, or between effects) and while the page is hidden it is suspended.
mergeInto(LibraryManager.library, {
  $QBS__postset: 'QBS.playing = new Set();',
  $QBS: {
    ctx: null,
    buffers: {},
    playing: null,
    hidden: false,
    running: true,  // what was last asked of the context; its state follows a moment later
    // Runs the context exactly while a sound plays in a visible page. `again` asks even
    // when nothing changed: the browser may have refused the last resume.
    settle: function(again) {
      if (!QBS.ctx) return;
      var wanted = QBS.playing.size > 0 && !QBS.hidden;
      if (wanted === QBS.running && !again) return;
      QBS.running = wanted;
      (wanted ? QBS.ctx.resume() : QBS.ctx.suspend()).catch(function() {});
    },
  },

  // Call from inside a gesture: the browser lets a context start only there. Later calls
  // retry a context the browser kept suspended.
  qb_sound_start__deps: ['$QBS'],
  qb_sound_start: function() {
    var AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass) return 0;
    if (!QBS.ctx) {
      QBS.ctx = new AudioContextClass();
      Module['qbAudio'] = QBS.ctx;
    }
    QBS.settle(true);
    return 1;
  },

  qb_sound_hidden__deps: ['$QBS'],
  qb_sound_hidden: function(hidden) {
    QBS.hidden = !!hidden;
    QBS.settle();
  },

  qb_sound_add__deps: ['$QBS'],
  qb_sound_add: function(namePtr, samples, count, rate) {
    // Made before any audio context exists: the context may only start in a gesture.
    if (typeof AudioBuffer === 'undefined') return;
    var buffer = new AudioBuffer({ numberOfChannels: 1, length: count, sampleRate: rate });
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    QBS.buffers[UTF8ToString(namePtr)] = buffer;
  },

  qb_sound_play__deps: ['$QBS'],
  qb_sound_play: function(namePtr, loops, startMs) {
    var name = UTF8ToString(namePtr);
    var buffer = QBS.buffers[name];
    if (!buffer) {
      console.warn('no sound named ' + name);
      return;
    }
    var source = QBS.ctx.createBufferSource();
    source.buffer = buffer;
    source.connect(QBS.ctx.destination);
    var offset = Math.min(startMs / 1000, buffer.duration);
    source.loop = loops > 0;
    source.start(0, offset);
    // Counts of a million and more mean for ever.
    if (loops > 0 && loops < 1000000) source.stop(QBS.ctx.currentTime + (loops + 1) * buffer.duration - offset);
    QBS.playing.add(source);
    source.onended = function() {
      QBS.playing.delete(source);
      QBS.settle();
    };
    QBS.settle();
  },

  qb_sound_stop_all__deps: ['$QBS'],
  qb_sound_stop_all: function() {
    QBS.playing.forEach(function(s) { try { s.stop(); } catch (e) {} });
    QBS.playing.clear();
    QBS.settle();
  },
});
