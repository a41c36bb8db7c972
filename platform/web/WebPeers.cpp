#include "platform/web/WebPeers.h"

#include <algorithm>

int TWebPeers::Add(TWebFlushed& peer) {
  Peers.push_back(&peer);
  return ++LastId;
}

void TWebPeers::Remove(TWebFlushed& peer) { Peers.erase(std::remove(Peers.begin(), Peers.end(), &peer), Peers.end()); }

void TWebPeers::Flush() {
  // A flush may paint, and a paint may make or drop no peer: the list holds.
  for (TWebFlushed* peer : Peers) peer->Flush();
}

void TWebPeers::ViewChanged() {
  for (TWebFlushed* peer : Peers) peer->ViewChanged();
}
