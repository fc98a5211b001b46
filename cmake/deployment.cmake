# What differs between one installation of Kastrell and another.
set(KASTRELL_SERVER_URL "https://localhost" CACHE STRING "Server for uploads and error reports")
set(KASTRELL_API_KEY "" CACHE STRING "The server's API key, 12 lowercase hexadecimal characters")
set(KASTRELL_AD_APP_KEY "" CACHE STRING "The ad network's app key, 9 lowercase hexadecimal characters")
set(KASTRELL_PRIVACY_URL "https://example.org/privacy.html" CACHE STRING "The privacy page")
set(KASTRELL_COMMUNITY_URL "https://example.org/community" CACHE STRING "The community chat invite")
set(KASTRELL_VIDEOS_URL "https://example.org/videos" CACHE STRING "The video playlist")
set(KASTRELL_PLATFORM "Desktop" CACHE STRING "Platform name; Android gives the touch layout")
option(KASTRELL_UPLOAD "Post every saved build to the server" OFF)
