#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Un serveur X virtuel à soi (Xvfb, sur un numéro d'écran libre qu'il choisit lui-même), que les
// essais au clavier réel ouvrent avant l'application Qt ; sans gestionnaire de fenêtres, comme le
// plus dur des bureaux pour le focus. Il s'arrête avec le programme d'essai, même tué.
class ServeurX
{
public:
    ServeurX() = default;
    ServeurX(const ServeurX&) = delete;
    ServeurX& operator=(const ServeurX&) = delete;
    ~ServeurX();

    // Lance le serveur ; rend l'erreur, ou un texte vide.
    QString demarre();
    // « :N », pour DISPLAY.
    QByteArray ecran() const { return ecran_; }

    // Lance un programme de ce serveur (setxkbmap, xdotool) et attend sa fin sans rien laisser
    // passer ; rend sa sortie. Faux dans `ok` quand il n'a pas pu finir sans erreur.
    QString execute(const QString& programme, const QStringList& arguments, bool* ok = nullptr) const;

private:
    QProcess xvfb_;
    QByteArray ecran_;
};

// Le serveur sur lequel tourne l'application des essais.
const ServeurX& ServeurDesEssais();
