# The files the page's build leaves beside quillons.html for a browser to install it when it is
# served (app_files.mjs writes them): the build names them as its outputs, the install copies them.
set(QUILLONS_WEB_APP_FILES quillons.webmanifest quillons-worker.js icons/quillons-192.png
    icons/quillons-512.png icons/quillons-maskable-512.png icons/quillons.svg)
