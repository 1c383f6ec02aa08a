#pragma once

#include <QPointF>
#include <QRectF>
#include <vector>

// Ce que le thème dessine, relevé avec sa boîte à l'endroit même où il le pose : l'inspecteur
// retrouve ainsi l'élément sous le pointeur sans refaire la mise en page.
enum class SorteZone
{
    Palais,             // la case entière d'un palais ou d'un cadre ; numéro : le palais
    EntetePalais,       // le haut de la case, à gauche : le palais ; numéro : le palais
    Secteur,            // le haut de la case, au milieu : le secteur ; numéro : le palais
    Astre,              // le texte d'un astre ; numéro : l'astre
    Barre,              // une marque « B/C » ou « B/N » ; numéro : 1 Coupe, 10 Néant
    Portail,            // la case d'un portail ; numéro : le palais
    Centre,             // le centre du thème, que les portails entourent
    Hexagramme,         // un hexagramme sans rôle connu ; numéro : l'hexagramme
    HexagrammeDestin,   // celui du centre ; numéro : l'hexagramme
    HexagrammeDecennie, // celui de la décennie ; numéro : l'hexagramme
    HexagrammePortail,  // celui d'un portail de la date d'étude ; numéro : l'hexagramme
};

// Le pilier de la date d'étude dont un hexagramme de portail est celui.
enum class RolePortail
{
    Aucun,
    Annee,
    Mois,
    Jour,
    Heure,
};

struct ZoneDessinee
{
    SorteZone sorte = SorteZone::Palais;
    int numero = 0;
    // Le palais du thème auquel la zone appartient (celui de l'astre, du premier palais de la
    // barre, du portail, du haut de l'hexagramme), 0 sans palais.
    int palais = 0;
    int feuille = 0;                       // feuille du document, depuis 1
    QRectF boite;                          // en pour cent de la surface imprimable
    RolePortail role = RolePortail::Aucun; // hexagramme d'un portail : son pilier
};

// Les zones du dernier thème tracé, dans l'ordre où elles ont été posées ; chaque thème les
// efface en commençant.
struct ZonesDessinees
{
    std::vector<ZoneDessinee> zones;
    // La seconde feuille est la page d'analyse structurelle : posé par
    // theme::DessineAnalyseStructurelle, lu par l'inspecteur, qui ne décrit qu'elle après le thème.
    bool pageAnalyseStructurelle = false;

    void efface()
    {
        zones.clear();
        pageAnalyseStructurelle = false;
    }
    void ajoute(const ZoneDessinee& zone)
    {
        if (zone.boite.isValid())
            zones.push_back(zone);
    }

    // La zone de la feuille sous le point (pour cent) qui a été posée la dernière, c'est-à-dire
    // celle du dessus : l'astre dans son palais, l'hexagramme dans son portail. Nulle hors de
    // toute zone.
    const ZoneDessinee* dessus(int feuille, const QPointF& point) const
    {
        for (auto it = zones.rbegin(); it != zones.rend(); ++it)
            if (it->feuille == feuille && it->boite.contains(point))
                return &*it;
        return nullptr;
    }
    // La zone de cette sorte sous le point, la dernière posée ; nulle sans zone.
    const ZoneDessinee* dessous(int feuille, const QPointF& point, SorteZone sorte) const
    {
        for (auto it = zones.rbegin(); it != zones.rend(); ++it)
            if (it->feuille == feuille && it->sorte == sorte && it->boite.contains(point))
                return &*it;
        return nullptr;
    }
    // Donne son rôle à l'hexagramme qui vient d'être posé : seul son appelant le connaît.
    void nommeDernierHexagramme(SorteZone sorte, int palais, RolePortail role = RolePortail::Aucun)
    {
        if (!zones.empty() && zones.back().sorte == SorteZone::Hexagramme)
        {
            zones.back().sorte = sorte;
            zones.back().palais = palais;
            zones.back().role = role;
        }
    }
};
