# Loaded by Orca from the test's private preferences folder. It keeps Orca's
# debug file up to date line by line, and copies every utterance, one JSON
# text a line, to the file named by STOIKON_SPEECH_LOG, so that the test
# reads what Orca says while it says it. No speech synthesizer is needed:
# Orca logs each utterance whether or not one speaks it.
import json
import logging
import os

import orca.debug

if orca.debug.debugFile is not None:
    orca.debug.debugFile.reconfigure(line_buffering=True)


class _UtteranceFile(logging.Handler):
    def __init__(self, path):
        super().__init__()
        self._stream = open(path, "a", buffering=1, encoding="utf-8")

    def emit(self, record):
        self._stream.write(json.dumps(record.getMessage()) + "\n")


# Orca may load this file more than once; the speech is copied once.
_speech = logging.getLogger("speech")
if os.environ.get("STOIKON_SPEECH_LOG") and not getattr(_speech, "stoikon_copied", False):
    _speech.addHandler(_UtteranceFile(os.environ["STOIKON_SPEECH_LOG"]))
    _speech.stoikon_copied = True
