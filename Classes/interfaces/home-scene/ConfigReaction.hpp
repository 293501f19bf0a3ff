#pragma once

namespace vesko {

/// Acts on the server's reply: shows the notice that it calls for, and fetches the pictures that are not cached yet.
/// The launch screen and the home screen call it, whichever is on the stage when the reply comes.
void onConfigDone();

} // namespace vesko
