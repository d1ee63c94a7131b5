# What a park sets when it builds the app: cmake --preset release -DQUILLMONT_SERVER=https://...

set(QUILLMONT_SERVER "https://localhost" CACHE STRING "Address of the game server")
set(QUILLMONT_PARK_SITE "https://localhost" CACHE STRING "Address of the park's web site")
set(QUILLMONT_SOCIAL_APP_ID "" CACHE STRING "The app's id with the social network")
set(QUILLMONT_WRITER_NAME "" CACHE STRING "Account that uploads scores")
set(QUILLMONT_WRITER_PASSWORD "" CACHE STRING "Its password")
set(QUILLMONT_DEBUG_WRITER_NAME "" CACHE STRING "Account that uploads scores from a debug build")
set(QUILLMONT_DEBUG_WRITER_PASSWORD "" CACHE STRING "Its password")

option(QUILLMONT_DEBUG_ENABLED "Debug menu, map editor and stored tuning" OFF)
option(QUILLMONT_LOGGING_ENABLED "Console log, log file and log viewer" OFF)
option(QUILLMONT_SHOW_DEBUG_UI "The compass's debug layer" OFF)
option(QUILLMONT_SHORT_GAME "Runner games that last a moment" OFF)
# The page for a phone's browser is built without threads.
option(QUILLMONT_WORKER_THREADS "Workers on threads of their own" ON)

set(QUILLMONT_SANITIZERS "" CACHE STRING "The value of -fsanitize, if any")
