-- Genre et nombre du nom de chaque astre, pour l'article que ce nom prend dans une phrase
-- (« le Tigre Blanc », « la Lune », « les Sept Meurtres ») ; le nom vietnamien, nom propre d'un seul
-- astre, prend le genre du nom français mais toujours le singulier (« le Thất Sát »). Une ligne par
-- astre, numAstre comme dans ASTRES.
-- Genre : M ou F. Nombre : S (singulier) ou P (pluriel). L'élision se lit sur la première lettre du
-- nom imprimé (voyelle ; h muet pour un nom français).
CREATE TABLE GENRES_ASTRES (
    numAstre INTEGER PRIMARY KEY,
    Genre TEXT NOT NULL CHECK (Genre IN ('M', 'F')),
    Nombre TEXT NOT NULL CHECK (Nombre IN ('S', 'P'))
);
INSERT INTO GENRES_ASTRES (numAstre, Genre, Nombre) VALUES
(1, 'F', 'S'), -- Grâce Lumineuse
(2, 'M', 'S'), -- Lettré
(3, 'M', 'S'), -- Tigre Blanc
(4, 'M', 'P'), -- Huit Sièges
(5, 'F', 'S'), -- Maladie
(6, 'M', 'S'), -- Porteur de Maladie
(7, 'M', 'S'), -- Veuf Solitaire
(8, 'F', 'S'), -- Grande Porte
(9, 'M', 'S'), -- Filet Tournant
(10, 'F', 'S'), -- Grande Perte
(11, 'F', 'S'), -- Fleur de Pêcher
(12, 'M', 'S'), -- Seigneur du Boisseau
(13, 'M', 'S'), -- Apogée
(14, 'F', 'S'), -- Délivrance Terrestre
(15, 'M', 'S'), -- Vide Terrestre
(16, 'F', 'S'), -- Rapine Terrestre
(17, 'M', 'P'), -- Rets de la Terre
(18, 'M', 'S'), -- Visiteur Funèbre
(19, 'F', 'S'), -- Nourrice
(20, 'M', 'S'), -- Sceau du Palais
(21, 'M', 'S'), -- Génie Libérateur
(22, 'M', 'S'), -- Génie de la Joie
(23, 'M', 'S'), -- Dais Fleuri
(24, 'F', 'S'), -- Renommée
(25, 'M', 'S'), -- Obstacle
(26, 'F', 'S'), -- Prospérité
(27, 'F', 'S'), -- Autorité
(28, 'M', 'S'), -- Astre du Feu
(29, 'M', 'S'), -- Phénix Rouge
(30, 'M', 'S'), -- Assistant de Droite
(31, 'M', 'S'), -- Meurtre Brigand
(32, 'M', 'S'), -- Bélier Fougueux
(33, 'F', 'S'), -- Prise de Charge
(34, 'M', 'S'), -- Intègre
(35, 'M', 'S'), -- Astre de la Cloche
(36, 'M', 'S'), -- Gardien des Biens
(37, 'F', 'S'), -- Vertu du Dragon
(38, 'M', 'S'), -- Bassin du Dragon
(39, 'M', 'S'), -- Homme Fort
(40, 'M', 'S'), -- Flux Céleste
(41, 'F', 'P'), -- Lettres de l'Année
(42, 'M', 'S'), -- Tombeau
(43, 'M', 'S'), -- Bain
(44, 'F', 'S'), -- Vertu Lunaire
(45, 'M', 'S'), -- Briseur d'Armée
(46, 'F', 'S'), -- Brisure
(47, 'F', 'S'), -- Calomnie Volante
(48, 'M', 'S'), -- Décret d'Honneur
(49, 'M', 'P'), -- Soldats Cachés
(50, 'F', 'S'), -- Vertu Heureuse
(51, 'M', 'S'), -- Pavillon du Phénix
(52, 'F', 'S'), -- Veuve Solitaire
(53, 'F', 'S'), -- Ceinture Officielle
(54, 'M', 'S'), -- Sceau du Juge
(55, 'M', 'S'), -- Tribunal
(56, 'M', 'S'), -- Sceau du Royaume
(57, 'M', 'S'), -- Déclin
(58, 'M', 'S'), -- Assistant de Gauche
(59, 'F', 'P'), -- Trois Terrasses
(60, 'F', 'S'), -- Porte du Deuil
(61, 'M', 'S'), -- Rapport au Trône
(62, 'F', 'S'), -- Conception
(63, 'F', 'S'), -- Lune
(64, 'M', 'S'), -- Soleil
(65, 'M', 'S'), -- Précepteur
(66, 'M', 'S'), -- Grand Maître de l'Année
(67, 'M', 'S'), -- Loup Avide
(68, 'M', 'S'), -- Dragon Vert
(69, 'M', 'P'), -- Sept Meurtres
(70, 'M', 'S'), -- Mécanisme Céleste
(71, 'M', 'S'), -- Enfant Céleste
(72, 'F', 'S'), -- Vertu Céleste
(73, 'F', 'S'), -- Délivrance Céleste
(74, 'F', 'S'), -- Joie Céleste
(75, 'M', 'S'), -- Châtiment Céleste
(76, 'F', 'S'), -- Vacuité Céleste
(77, 'M', 'P'), -- Pleurs Célestes
(78, 'M', 'S'), -- Chef Céleste
(79, 'M', 'S'), -- Néant Céleste
(80, 'M', 'S'), -- Filet du Ciel
(81, 'F', 'S'), -- Poutre Céleste
(82, 'M', 'S'), -- Cheval Céleste
(83, 'M', 'S'), -- Trésor Céleste
(84, 'M', 'S'), -- Bonheur Céleste
(85, 'M', 'S'), -- Mandarin Céleste
(86, 'F', 'S'), -- Noblesse Céleste
(87, 'F', 'S'), -- Séduction Céleste
(88, 'M', 'S'), -- Messager Céleste
(89, 'M', 'S'), -- Talent Céleste
(90, 'F', 'S'), -- Longévité Céleste
(91, 'F', 'S'), -- Blessure Céleste
(92, 'F', 'S'), -- Cuisine Céleste
(93, 'M', 'S'), -- Ministre Céleste
(94, 'M', 'S'), -- Sommet Céleste
(95, 'M', 'S'), -- Médecin Céleste
(96, 'M', 'S'), -- Jeune Yin
(97, 'M', 'S'), -- Jeune Yang
(98, 'F', 'S'), -- Petite Perte
(99, 'F', 'S'), -- Barre de Coupe
(100, 'F', 'S'), -- Tablette Directe
(101, 'F', 'S'), -- Naissance
(102, 'F', 'S'), -- Mort
(103, 'F', 'S'), -- Tablette Funèbre
(104, 'M', 'S'), -- Empereur Pourpre
(105, 'F', 'S'), -- Barre de Néant
(106, 'F', 'S'), -- Rupture de l'Année
(107, 'M', 'S'), -- Général
(108, 'F', 'S'), -- Extinction
(109, 'M', 'S'), -- Chant Littéraire
(110, 'F', 'S'), -- Prospérité Lettrée
(111, 'M', 'S'), -- Chant Martial
(112, 'F', 'S'), -- Lune Céleste
(113, 'M', 'S'), -- Meurtre Caché
(114, 'M', 'S'); -- Devin Céleste
