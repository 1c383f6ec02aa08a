#pragma once

#include <curl/curl.h>

namespace echange
{

// Les fonctions de libcurl dont le client FTP se sert. La bibliothèque est chargée à la première
// connexion plutôt qu'au lancement : elle tire une trentaine d'autres bibliothèques (chiffrement,
// Kerberos, annuaires…) que le démarrage du programme n'a pas à charger.
struct BibliothequeCurl
{
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
};

// libcurl chargée une fois pour le programme ; nul quand elle manque (l'échec est journalisé).
const BibliothequeCurl* ChargeCurl();

} // namespace echange
