// What every web request of the game sends and every reply must pass, whichever way it travels
// (libcurl on the desktop, the browser's fetch in the page): the form's encoding, the size caps
// and the picture checks.
#pragma once

#include <cstddef>
#include <string>

#include "platform/web.h"

namespace cin::web_checks {

inline constexpr size_t kMaxReplyBytes = size_t{1024} * 1024;
inline constexpr size_t kMaxPictureBytes = size_t{4} * 1024 * 1024;
// Decoded pictures are at most this wide and high, so at most 16 Mpixel (64 MiB of RGBA).
inline constexpr int kMaxPictureSide = 4096;

// "name=value&name=value", each part percent-encoded (all but letters, digits and "-._~"), in
// the given order.
std::string encodeForm(const FormFields& fields);

// The failure text of a reply cut off at `cap` bytes.
std::string tooLargeText(size_t cap);

// Picture GETs a service has on their way at once: each holds up to kMaxPictureBytes while it
// arrives, so a feed of two hundred icons must not ask for all of them together.
inline constexpr size_t kMaxPicturesAtOnce = 4;

// The picture a GET of `url` brought: an HTTP error status fails with "HTTP <status>"; otherwise
// the bytes must be a PNG or JPEG of at most kMaxPictureSide on each side, decoded to RGBA,
// scaled down (averaging the pixels each one covers) to fit `fit` when it is larger, and named
// after the address's last path segment. SDL_image must be started.
PictureReply pictureReply(long status, const std::string& bytes, const std::string& url,
                          PictureFit fit = {});

// The size `width` x `height` takes to fit `fit` (no larger than it was, at least 1 x 1).
PictureFit fittedSize(int width, int height, PictureFit fit);

}  // namespace cin::web_checks
