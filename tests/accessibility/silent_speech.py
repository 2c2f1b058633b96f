"""A speech server for Orca that says nothing and writes down what it is
asked to say, each utterance a JSON string on a line of the file named by
SILENT_SPEECH_LOG: the test reads Orca's words there, and a session without
audio must not leave Orca waiting on speech-dispatcher.

Everything Orca says passes through a speech server, whatever Orca logs of
it: Orca 43 asks for it by camelCase names, Orca 48 and 51 by snake_case
ones, so each call that must answer is here under both. The calls that only make
sound (key echo, rate, pitch) are left to the base class, which ignores them.
"""

import json
import os

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    get_speech_server = getSpeechServer

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def __init__(self):
        super().__init__()
        self._log = open(os.environ["SILENT_SPEECH_LOG"], "a", encoding="utf-8")

    def getInfo(self):
        return ["silent", "silent"]

    get_info = getInfo

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._log.write(json.dumps(text) + "\n")
            self._log.flush()
