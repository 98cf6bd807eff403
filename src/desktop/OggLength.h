#pragma once
#include <string_view>

namespace tov::desktop {

/// The playing time in seconds of an Ogg Vorbis file's bytes, read from its headers without decoding
/// (the last page's sample position over the sample rate); 0 when the bytes are not Ogg Vorbis.
double OggVorbisLength(std::string_view bytes);

}  // namespace tov::desktop
