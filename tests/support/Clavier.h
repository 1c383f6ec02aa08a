#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// Les claviers d'où viennent les frappes des essais.
enum class Clavier
{
    Azerty,        // français : chiffres de la rangée du haut, « / » et « . » avec Maj
    Qwerty,        // anglais : « : » avec Maj
    PaveNumerique, // chiffres et point du pavé numérique, le reste comme sur un clavier français
};

inline const char* NomClavier(Clavier c)
{
    return c == Clavier::Azerty ? "AZERTY" : c == Clavier::Qwerty ? "QWERTY" : "pavé numérique";
}

// Frappe `texte` (ASCII) dans `zone` comme le clavier l'envoie : un caractère qui demande Maj est
// précédé de la touche Maj pressée seule, porte Maj et son texte, puis Maj est relâchée
// (QTest::keyClick avec Qt::ShiftModifier envoie exactement cette suite) ; une majuscule demande
// Maj sur tous les claviers ; le pavé numérique porte son drapeau.
inline void TapeAuClavier(QWidget* zone, const QString& texte, Clavier clavier)
{
    for (const QChar c : texte)
    {
        Q_ASSERT(c.unicode() < 128);
        const char ascii = c.toLatin1();
        const bool chiffre = ascii >= '0' && ascii <= '9';
        Qt::KeyboardModifiers modificateurs;
        if (clavier == Clavier::PaveNumerique && (chiffre || ascii == '.'))
            modificateurs = Qt::KeypadModifier;
        else if (c.isUpper() || (clavier != Clavier::Qwerty && (chiffre || ascii == '/' || ascii == '.')) ||
                 (clavier == Clavier::Qwerty && ascii == ':'))
            modificateurs = Qt::ShiftModifier;
        QTest::keyClick(zone, ascii, modificateurs);
    }
}
