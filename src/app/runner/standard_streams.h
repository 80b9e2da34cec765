// The runner's standard streams as bytes.
#pragma once

namespace ham {

// Makes standard input, output and errors pass bytes unchanged, so that the
// runner reads its script and writes its lines ("\n"-ended) alike on every
// system; on Windows they would otherwise turn "\n" into CR LF. Nothing to do
// elsewhere.
void useBinaryStandardStreams();

}  // namespace ham
