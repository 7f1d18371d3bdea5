#pragma once

// The maker's web site: the link label shows the host name, and a click opens it with "http://" in front.
inline constexpr const char* MakerHost = "example.org";
