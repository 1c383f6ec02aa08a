#pragma once

#include "platform/page/ControlePage.h"

#include <QRegularExpression>
#include <QString>
#include <vector>

// Lecture des opérations enregistrées d'une page, pour les essais.
template <class Op> std::vector<Op> OperationsDe(const page::Feuille& feuille)
{
    std::vector<Op> ops;
    for (const page::Operation& op : feuille.operations)
        if (const Op* o = std::get_if<Op>(&op))
            ops.push_back(*o);
    return ops;
}

// Les textes d'une feuille (ou de tout le document) mis bout à bout, blancs réduits à un seul.
inline QString TexteDe(const page::Feuille& feuille)
{
    QString texte;
    for (const page::OpTexte& t : OperationsDe<page::OpTexte>(feuille))
        texte += t.texte + QLatin1Char(' ');
    return texte.simplified();
}

inline QString TexteDe(const page::Document& document)
{
    QString texte;
    for (const page::Feuille& f : document.feuilles)
        texte += TexteDe(f) + QLatin1Char(' ');
    return texte.simplified();
}
